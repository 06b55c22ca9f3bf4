# Cross-building for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu. There is no
# toolkit for the target, so the build has no window (MACHCALC_WINDOW is off): the
# layers below the adapters, the command-line calculator and their tests. Everything is
# linked statically, so the programs run on any arm64 Linux, whatever its C library.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(target aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${target}-gcc)
set(CMAKE_CXX_COMPILER ${target}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${target})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s")

# Test programs run under qemu's user-mode emulator (Debian's qemu-user); linked
# statically, they need none of the target's libraries from it.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
