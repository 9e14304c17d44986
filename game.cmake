# The game: every source of app/, core/, pages/, framework/, mechanics/ and levels/ in one
# library, plus the shared library an Android shell loads (JNI entry points).
file(GLOB_RECURSE PP_GAME_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/core/*.cpp ${CMAKE_SOURCE_DIR}/pages/*.cpp
  ${CMAKE_SOURCE_DIR}/framework/*.cpp ${CMAKE_SOURCE_DIR}/mechanics/*.cpp ${CMAKE_SOURCE_DIR}/levels/*.cpp)
list(FILTER PP_GAME_SOURCES EXCLUDE REGEX "/app/jni_[^/]*\\.cpp$")

add_library(game STATIC ${PP_GAME_SOURCES})
add_library(pp::game ALIAS game)
target_include_directories(game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(game PUBLIC pp::engine)

# The library the Android shell loads; on the desktop it runs on the headless backend, which is
# how the Java test drives it.
if(NOT EMSCRIPTEN)
  find_package(JNI QUIET COMPONENTS JVM)
endif()
if(NOT EMSCRIPTEN AND JNI_FOUND OR EXISTS "${JAVA_INCLUDE_PATH}/jni.h")
  add_library(picturepuzzles SHARED ${CMAKE_SOURCE_DIR}/app/jni_entry.cpp)
  target_include_directories(picturepuzzles PRIVATE ${JNI_INCLUDE_DIRS})
  target_link_libraries(picturepuzzles PRIVATE pp::game pp::engine_headless)
  target_compile_definitions(picturepuzzles PRIVATE PP_RESOURCES_DIR="${PP_RESOURCES_DIR}")
endif()
