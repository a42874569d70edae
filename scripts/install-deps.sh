#!/usr/bin/env bash
# Installs the Debian packages the project needs. Package names live in scripts/deps/*.txt
# (one per line, '#' comments), grouped by the area that needs them: what building the tree and
# running Velmo need. With --test it adds scripts/deps/test/*.txt (what only the tests run: their
# X servers, the tools that check outputs, the servers they start); with --bench it adds those
# and scripts/deps/bench/*.txt (the peers the benchmarks compare with). Idempotent: when
# everything is present it only runs dpkg-query.
# Then the one import that is no Debian package: ONNX Runtime (scripts/install-onnxruntime.sh);
# with the npm registry out of reach it is left out with a warning, and running this again later
# fetches it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

lists=("$here"/deps/*.txt)
case "${1:-}" in
  "") ;;
  --test) lists+=("$here"/deps/test/*.txt) ;;
  --bench) lists+=("$here"/deps/test/*.txt "$here"/deps/bench/*.txt) ;;
  *) echo "usage: $0 [--test|--bench]" >&2; exit 2 ;;
esac
# Debian's npm only where the machine has no npm at all (a Node.js from elsewhere brings its own).
if ! command -v npm >/dev/null; then
  lists+=("$here"/deps/npm/*.txt)
fi

mapfile -t wanted < <(cat "${lists[@]}" | sed -e 's/#.*//' -e 's/[[:space:]]//g' | grep -v '^$' | sort -u)

missing=()
for p in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "[install-deps] all ${#wanted[@]} packages present"
  exec "$here/install-onnxruntime.sh"
fi

echo "[install-deps] installing ${#missing[@]} packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=900 update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
"$here/install-onnxruntime.sh"
