find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)

# What only the engine may use.
pkg_check_modules(platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_ttf libpng glesv2 egl opusfile)
# Only its headers, too: it is loaded for the first request.
pkg_check_modules(curl REQUIRED libcurl)
# Only its headers are needed to build: the libraries are loaded for the first video.
pkg_check_modules(ffmpeg REQUIRED libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib libcrypto)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_path(ANDIKA_FOLDER Andika-Regular.ttf PATHS /usr/share/fonts/truetype/andika REQUIRED)
