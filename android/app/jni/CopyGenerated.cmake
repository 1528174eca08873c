# Gathers what the game's build writes (fonts, sounds, the language index) into the one
# folder app/build.gradle packages beside assets/:
#   cmake -DFROM=<the game's build>/generated -DTO=<that folder> -P CopyGenerated.cmake
# Every ABI's native build runs this with the same files. The lock keeps two of them from
# emptying the folder under each other; emptying it keeps a file the build no longer
# writes out of the APK. charset.* only tell the font cutter when to cut again.
if(NOT FROM OR NOT TO)
  message(FATAL_ERROR "CopyGenerated.cmake needs -DFROM=<generated folder> -DTO=<packaged folder>")
endif()
if(NOT IS_DIRECTORY ${FROM})
  message(FATAL_ERROR "${FROM} does not exist: the game's build has not written its generated files")
endif()
file(LOCK ${TO}.lock GUARD PROCESS TIMEOUT 600)
file(REMOVE_RECURSE ${TO})
file(COPY ${FROM}/ DESTINATION ${TO} PATTERN "charset.*" EXCLUDE)
