#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Idempotent: asks dpkg first and runs apt-get only for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache lld pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-translations-l10n
  qt6-webengine-dev qtkeychain-qt6-dev
  libzip-dev libxlsxwriter-dev libfreexl-dev libpugixml-dev libcurl4-openssl-dev libsqlite3-dev
  libqpdf-dev qpdf libxml2-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  libhunspell-dev hunspell-de-at hunspell-de-de
  libgsf-1-dev libwmf-dev fonts-urw-base35
  fonts-liberation fonts-dejavu-core xvfb xauth xdg-utils poppler-utils
  python3-openpyxl python3-aiosmtpd openssl
  clang-format python3 bc
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
