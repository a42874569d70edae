#!/usr/bin/env bash
# Runs one npm command that fetches from the registry (`npm pack`, `npm ci`) as every import of
# ours does, and tells a registry out of reach apart from any other failure.
# Usage: npm-fetch.sh WHAT-IS-LEFT-OUT NPM-ARGS...
# When npm could not reach the registry (no network, a refused or timed-out connection, no name
# service, a TLS proxy whose certificate the machine does not hold, a proxy answering for the
# registry) it prints one warning naming what is left out and exits 75, for the caller to go on
# without it; with VELMO_REQUIRE_IMPORTS=1 (CI) the same line is an error and the status 1. A
# real fault (our package.json or lock file, a version that does not exist) keeps npm's status
# and its whole message.
set -uo pipefail
left_out=$1
shift

# Trust what the machine trusts: a proxy's certificate added to the system store (as a company
# network asks) is then honoured without a per-user npm setting.
export NODE_OPTIONS="--use-openssl-ca${NODE_OPTIONS:+ $NODE_OPTIONS}"
export NPM_CONFIG_UPDATE_NOTIFIER=false

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# npm retries a failed request twice; 10 s at most between tries keeps an offline build from
# waiting over a minute each time.
npm "$@" --fetch-retry-maxtimeout=10000 2>"$log"
rc=$?
[ $rc -eq 0 ] && { cat "$log" >&2; exit 0; }

# npm 9 writes "npm ERR! code X", later versions "npm error code X".
code=$(sed -n -E 's/^npm (ERR!|error) code ([A-Z0-9_]+).*/\2/p' "$log" | head -n 1)
case "$code" in
  ECONNREFUSED|ECONNRESET|ECONNABORTED|ETIMEDOUT|ESOCKETTIMEDOUT|ENOTFOUND|EAI_AGAIN|ENETUNREACH|\
  EHOSTUNREACH|ENETDOWN|EPIPE|EPROTO|E407|E502|E503|E504|\
  SELF_SIGNED_CERT_IN_CHAIN|DEPTH_ZERO_SELF_SIGNED_CERT|UNABLE_TO_GET_ISSUER_CERT|\
  UNABLE_TO_GET_ISSUER_CERT_LOCALLY|UNABLE_TO_VERIFY_LEAF_SIGNATURE|CERT_UNTRUSTED|CERT_HAS_EXPIRED|\
  ERR_TLS_CERT_ALTNAME_INVALID)
    if [ "${VELMO_REQUIRE_IMPORTS:-}" = 1 ]; then
      echo "[npm-fetch] error: the npm registry cannot be reached ($code): $left_out (VELMO_REQUIRE_IMPORTS=1 asks for it)" >&2
      exit 1
    fi
    echo "[npm-fetch] warning: the npm registry cannot be reached ($code): $left_out" >&2
    exit 75 ;;
esac
cat "$log" >&2
exit $rc
