# Cross-compiles for 64-bit ARM Linux against a sysroot of Debian's arm64 packages. tools/arm64 makes one, and points
# pkg-config into it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(SKYHAUL_SYSROOT "" CACHE PATH "The unpacked arm64 packages")
set(CMAKE_SYSROOT ${SKYHAUL_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${SKYHAUL_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and test discovery run the programs under the emulator.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${SKYHAUL_SYSROOT})
