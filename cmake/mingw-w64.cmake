# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix). Also the
# toolchain of the Qt that scripts/windows-qt.sh builds for the editor.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZELKOR_MINGW_TRIPLE x86_64-w64-mingw32)
# The posix thread model: std::thread and std::mutex come with it.
set(CMAKE_C_COMPILER ${ZELKOR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZELKOR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZELKOR_MINGW_TRIPLE}-windres)

# Libraries and headers only from the cross sysroot (plus what the build adds to this list);
# the host's /usr/include never reaches the compiler.
set(CMAKE_FIND_ROOT_PATH /usr/${ZELKOR_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
