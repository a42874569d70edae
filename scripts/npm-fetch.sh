#!/usr/bin/env bash
# Runs one npm command that fetches from the registry (`npm pack`, `npm ci`) as every import of
# ours does, and tells a registry out of reach apart from any other failure. Exit status: npm's
# own, or 75 when npm could not reach the registry (no network, a refused or timed-out
# connection, no name service, a TLS proxy whose certificate the machine does not hold, a proxy
# answering for the registry): the caller decides whether its import may be left out. A real
# fault (our package.json or lock file, a version that does not exist) keeps npm's status and
# its whole message.
set -uo pipefail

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
    echo "[npm-fetch] the npm registry cannot be reached ($code)" >&2
    exit 75 ;;
esac
cat "$log" >&2
exit $rc
