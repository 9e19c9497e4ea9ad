#!/usr/bin/env bash
# Installs what is missing, builds, and opens the scheduling screen in the stand-in
# host on a private PostgreSQL with demo data (created on the first run).
# Extra arguments go to vardo-host (for example --language 3 or --screenshot tela.png).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
exec "$build/vardo-host" --data "$build/vardo-data" "$@"
