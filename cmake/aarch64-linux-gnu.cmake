# Cross build for 64-bit ARM Linux with Debian's cross compiler and the
# multiarch :arm64 libraries; programs run under qemu-aarch64, which is how
# ctest and the test discovery start them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(HC_TARGET_TRIPLE aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${HC_TARGET_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${HC_TARGET_TRIPLE}-g++)

# Libraries and package files from the multiarch folders (lib/aarch64-linux-gnu),
# which hold the :arm64 packages; the host's x86_64 folders are never searched.
set(CMAKE_LIBRARY_ARCHITECTURE ${HC_TARGET_TRIPLE})

# pkg-config must see the :arm64 .pc files, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${HC_TARGET_TRIPLE}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# The multiarch loader and libraries live in the host's / (libc6:arm64).
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
