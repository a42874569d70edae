#!/usr/bin/env bash
# Imports ONNX Runtime from the npm registry as scripts/third-party/onnxruntime.txt pins it:
# `npm pack` of exactly that version, its integrity checked, then only the Linux x64 library and
# the API headers kept in the third-party folder. Does nothing when that copy is complete.
# A registry out of reach leaves ONNX Runtime out with one line saying so (exit 0, so the rest of
# the set-up goes on), unless VELMO_REQUIRE_IMPORTS=1 (CI) asks for it. A download that does not
# match its pin always fails.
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

mkdir -p "$third_party"
work=$(mktemp -d "$third_party/.onnxruntime.XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "[install-onnxruntime] npm pack ${pin[package]}@${pin[version]} (ONNX Runtime ${pin[runtime]})"
rc=0
(cd "$work" && "$here/npm-fetch.sh" "ONNX Runtime ${pin[runtime]} is not installed, so ONNX models cannot run (the model runner and what uses it say so); run ./scripts/install-deps.sh again once the registry is reachable" \
  pack "${pin[package]}@${pin[version]}" --pack-destination "$work" --loglevel=warn --no-fund --no-audit >/dev/null) || rc=$?
[ $rc -eq 75 ] && exit 0
[ $rc -eq 0 ] || exit $rc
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
