find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(RAPIDJSON REQUIRED IMPORTED_TARGET RapidJSON)

# The library needs only the JNI headers; the tests also embed a JVM.
if(NOT JAVA_HOME)
    find_program(JAVAC javac REQUIRED)
    file(REAL_PATH "${JAVAC}" javac_path)
    cmake_path(SET JAVA_HOME NORMALIZE "${javac_path}/../..")
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
