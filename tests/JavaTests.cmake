# The tests that embed a Java VM: a program of their own, because the VM installs signal
# handlers and starts threads that the other test programs should not share. The test
# activity and the host interface of android/ are compiled together, so a host method the
# native side calls under a name or signature the Java side lacks fails here. The plain-Java
# photo classes of the activity run here too, and the app's manifest and resources are read
# by the JDK's XML parser, since the Android SDK that would link them is not on this machine.

set(SPLITSTONE_ANDROID_JAVA ${PROJECT_SOURCE_DIR}/android/app/src/main/java/com/splitstone)
set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -Xlint:all -Werror)
add_jar(splitstone_java_test_classes
  SOURCES
    ${SPLITSTONE_ANDROID_JAVA}/engine/SplitstonePlayer.java
    ${SPLITSTONE_ANDROID_JAVA}/game/SplitstoneAnalytics.java
    ${SPLITSTONE_ANDROID_JAVA}/game/SplitstoneHost.java
    ${SPLITSTONE_ANDROID_JAVA}/game/PhotoRequests.java
    ${SPLITSTONE_ANDROID_JAVA}/game/PhotoFiles.java
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/java/java/com/splitstone/test/Probe.java
    ${CMAKE_CURRENT_SOURCE_DIR}/game/platform/java/com/splitstone/test/TestActivity.java
    ${CMAKE_CURRENT_SOURCE_DIR}/game/platform/java/com/splitstone/test/PhotoProbe.java
    ${CMAKE_CURRENT_SOURCE_DIR}/game/platform/java/com/splitstone/test/AndroidResources.java
  OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR})
get_target_property(SPLITSTONE_JAVA_TEST_JAR splitstone_java_test_classes JAR_FILE)

add_executable(java_tests ${SPLITSTONE_JAVA_TESTS} ${SPLITSTONE_TEST_SUPPORT})
target_include_directories(java_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(java_tests PRIVATE splitstone_game JNI::JVM GTest::gtest GTest::gtest_main GTest::gmock)
target_compile_definitions(java_tests PRIVATE
  SPLITSTONE_JAVA_TEST_JAR="${SPLITSTONE_JAVA_TEST_JAR}"
  SPLITSTONE_BINARY="$<TARGET_FILE:splitstone>"
  SPLITSTONE_HELPER_DIR="${CMAKE_CURRENT_BINARY_DIR}"
  SPLITSTONE_ANDROID_APP_DIR="${PROJECT_SOURCE_DIR}/android/app")
add_dependencies(java_tests splitstone_java_test_classes)

# Under the sanitizers the signal and leak settings the VM needs are the test program's
# own defaults (engine/java/SanitizerDefaults.cpp).
gtest_discover_tests(java_tests
  PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;SDL_RENDER_DRIVER=software"
  DISCOVERY_TIMEOUT 60)
