#!/usr/bin/env bash
# Imports ONNX Runtime from the npm registry as scripts/third-party/onnxruntime.txt pins it:
# `npm pack` of exactly that version, its integrity checked, then only the Linux x64 library and
# the API headers kept in the third-party folder. Does nothing when that copy is complete.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

declare -A pin
while IFS='=' read -r name value; do
  case "$name" in ''|'#'*) continue ;; esac
  pin[$name]=$value
done < "$here/third-party/onnxruntime.txt"

third_party="${VELMO_THIRD_PARTY_DIR:-$HOME/.cache/velmo/third-party}"
dest="$third_party/onnxruntime-${pin[runtime]}-${pin[version]}"
if [ -f "$dest/INTEGRITY" ] && [ "$(cat "$dest/INTEGRITY")" = "${pin[integrity]}" ]; then
  echo "[install-onnxruntime] ONNX Runtime ${pin[runtime]} present"
  exit 0
fi

if ! command -v npm >/dev/null; then
  echo "[install-onnxruntime] no npm: run ./scripts/install-deps.sh (it installs Debian's npm)" >&2
  exit 1
fi

# Trust what the machine trusts: a proxy's certificate added to the system store (as a company
# network asks) is then honoured without a per-user npm setting.
export NODE_OPTIONS="--use-openssl-ca${NODE_OPTIONS:+ $NODE_OPTIONS}"

mkdir -p "$third_party"
work=$(mktemp -d "$third_party/.onnxruntime.XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "[install-onnxruntime] npm pack ${pin[package]}@${pin[version]} (ONNX Runtime ${pin[runtime]})"
(cd "$work" && NPM_CONFIG_UPDATE_NOTIFIER=false npm pack "${pin[package]}@${pin[version]}" \
  --pack-destination "$work" --loglevel=warn --no-fund --no-audit >/dev/null)
tarball=$(find "$work" -maxdepth 1 -name '*.tgz' | head -n 1)
[ -n "$tarball" ] || { echo "[install-onnxruntime] npm pack wrote no tarball" >&2; exit 1; }

# The same form as npm's own integrity field: "sha512-" and the base64 digest.
actual="sha512-$(node -e '
  const data = require("fs").readFileSync(process.argv[1]);
  process.stdout.write(require("crypto").createHash("sha512").update(data).digest("base64"));
' "$tarball")"
if [ "$actual" != "${pin[integrity]}" ]; then
  echo "[install-onnxruntime] integrity mismatch for $(basename "$tarball"): got $actual" >&2
  exit 1
fi

mkdir -p "$work/x" "$work/out/include" "$work/out/lib"
tar -xzf "$tarball" -C "$work/x" "${pin[library]}" "${pin[headers]}"
cp "$work/x/${pin[library]}" "$work/out/lib/"
cp "$work/x/${pin[headers]}"/*.h "$work/out/include/"
echo "${pin[integrity]}" > "$work/out/INTEGRITY"

rm -rf "$dest"
mv "$work/out" "$dest"
echo "[install-onnxruntime] ONNX Runtime ${pin[runtime]} in $dest"
