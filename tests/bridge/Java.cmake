# The bridge's tests embed a JVM. Each folder under java/ is a class path with its own version of the phone's class.
find_program(JAVAC javac HINTS "${JAVA_HOME}/bin" REQUIRED)
set(class_root "${CMAKE_CURRENT_BINARY_DIR}/java")

foreach(version IN ITEMS complete faulty)
    set(source "${CMAKE_CURRENT_LIST_DIR}/java/${version}/CommonFunction.java")
    set(class "${class_root}/${version}/com/larkmoor/gameengine/CommonFunction.class")
    add_custom_command(
        OUTPUT "${class}"
        COMMAND "${JAVAC}" -Werror -d "${class_root}/${version}" "${source}"
        DEPENDS "${source}"
        COMMENT "Compiling the ${version} Java class"
        VERBATIM)
    target_sources(bridge_tests PRIVATE "${class}")
endforeach()

target_link_libraries(bridge_tests PRIVATE JNI::JVM)
target_compile_definitions(bridge_tests PRIVATE
    QUORVANE_JAVA_CLASSES="${class_root}" QUORVANE_LIBRARY="$<TARGET_FILE:game>")
