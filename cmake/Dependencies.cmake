find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name egl fontconfig glesv2 libcurl libdeflate libjpeg librsvg-2.0 libzip pangocairo pangoft2 pugixml sdl2 spng
             sqlite3)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()
