# The outside libraries. Only the engine's source files see them.
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(PACKAGED REQUIRED IMPORTED_TARGET bullet freetype2 glesv2 openal sdl2 spdlog stb)
# The transfer library is opened when the first web request is made, so only its headers are wanted here.
pkg_check_modules(TRANSFER REQUIRED libcurl)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::PACKAGED Threads::Threads Recast Detour tinygltf
    ${CMAKE_DL_LIBS})
target_include_directories(engine_libraries INTERFACE ${TRANSFER_INCLUDE_DIRS})
