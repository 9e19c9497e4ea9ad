#!/usr/bin/env bash
# Installs the Debian packages the module, its demo and its tests need (only the missing ones).
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-l10n-tools libgl-dev
  libpq-dev postgresql postgresql-contrib
  googletest libgtest-dev libbenchmark-dev
  libxlsxwriter-dev poppler-utils openssl
  python3 python3-openpyxl python3-xlrd
  fonts-dejavu-core fontconfig locales
  cups-daemon cups-client   # label printing through a private cupsd and the real lp in the tests
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Instalando: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
