#!/usr/bin/env bash
# Installs every Debian package the project needs. Package names live in
# scripts/deps/*.txt (one per line, '#' comments), grouped by the area that needs them.
# With --bench it adds scripts/deps/bench/*.txt (tools the benchmarks compare with; never
# needed to build or test). Idempotent: when everything is present it only runs dpkg-query.
# Then the one import that is no Debian package: ONNX Runtime (scripts/install-onnxruntime.sh);
# with the npm registry out of reach it is left out with a warning, and running this again later
# fetches it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

lists=("$here"/deps/*.txt)
if [ "${1:-}" = "--bench" ]; then
  lists+=("$here"/deps/bench/*.txt)
fi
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
