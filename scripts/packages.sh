# Debian packages the suite needs to build, test and run; installed when missing.
TAMSEL_PACKAGES=(cmake ninja-build g++ qt6-base-dev libicu-dev libgtest-dev
                 qt6-translations-l10n shared-mime-info fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-liberation2 xdg-utils poppler-utils
                 locales-all)

ensure_packages() {
    local missing=()
    for p in "${TAMSEL_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
