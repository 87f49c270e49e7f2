# Sourced by the scripts: installs the Debian packages the build and the tests
# need, when some are missing.
CU2020_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libqpdf-dev googletest libgtest-dev
  libgmock-dev qpdf poppler-utils fonts-dejavu-core xvfb xauth qt6-translations-l10n xdg-utils x11-utils
  clang-format-14)

cu2020_install_deps() {
  local missing=()
  for p in "${CU2020_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
