#!/usr/bin/env bash
# Installs what is missing, builds and starts Quillmere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "没有可用的图形显示（DISPLAY 未设置）：请在桌面会话中运行，或先启动一个虚拟显示，例如：xvfb-run scripts/run.sh" >&2
  exit 1
fi
exec "${QUILLMERE_BUILD_DIR:-$root/build}/src/quillmere"
