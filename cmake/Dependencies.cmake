# Every dependency is a Debian package, found the way a clean project finds it.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
# No version here: Debian's version file for SDL2_image rejects every request.
find_package(SDL2_image CONFIG REQUIRED)
find_package(box2d CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(Threads REQUIRED)
# Java interoperation is written on jni.h; Android's NDK has its own, the desktop takes the
# JDK's (the VM library itself is linked only by the tests that embed a VM).
if(NOT ANDROID)
  find_package(Java 17 REQUIRED COMPONENTS Development)
  include(UseJava)
  # CMake's list of JDK folders stops before Debian's java-17; the JDK of the javac found
  # above is the one to take, so the test classes and the VM that runs them agree.
  if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" _splitstone_javac)
    get_filename_component(_splitstone_jdk "${_splitstone_javac}" DIRECTORY)
    get_filename_component(JAVA_HOME "${_splitstone_jdk}" DIRECTORY)
  endif()
  find_package(JNI REQUIRED COMPONENTS JVM)
endif()
