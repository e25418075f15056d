# The outside libraries. Only the engine's source files see them.
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(PACKAGED REQUIRED IMPORTED_TARGET bullet freetype2 glesv2 libcurl openal sdl2 spdlog stb)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::PACKAGED Threads::Threads Recast Detour tinygltf)
