# Every picture, sound, tune and clip is made at build time from the sources in
# assets/. Pictures are compiled into the program (resources); the sound folder
# and the clip are written beside the program.
set(LUMBO_ASSET_DIR "${CMAKE_BINARY_DIR}/assets")
# Qt and the font stack keep allocations until exit; a sanitized generator must not fail on them.
set(_gen_env QT_QPA_PLATFORM=offscreen)
if(LUMBO_SANITIZE)
  list(APPEND _gen_env ASAN_OPTIONS=detect_leaks=0)
endif()

# Drawing surface for the generators (no window system needed).
add_library(lumbo_canvas STATIC src/platform/canvas.cpp src/platform/picture.cpp)
target_include_directories(lumbo_canvas PUBLIC src)
target_link_libraries(lumbo_canvas PUBLIC Qt6::Gui)

file(GLOB ART_SOURCES CONFIGURE_DEPENDS assets/art/*.cpp)
add_executable(lumbo_artgen ${ART_SOURCES})
target_link_libraries(lumbo_artgen PRIVATE lumbo_canvas)
target_include_directories(lumbo_artgen PRIVATE assets/art)

file(GLOB SOUND_SOURCES CONFIGURE_DEPENDS assets/sound/*.cpp)
add_executable(lumbo_soundgen ${SOUND_SOURCES})
target_include_directories(lumbo_soundgen PRIVATE src assets/sound)

file(GLOB CLIP_SOURCES CONFIGURE_DEPENDS assets/clip/*.cpp)
add_executable(lumbo_clipgen ${CLIP_SOURCES})
target_link_libraries(lumbo_clipgen PRIVATE lumbo_canvas)
target_include_directories(lumbo_clipgen PRIVATE assets/clip)

set(_art_stamp "${LUMBO_ASSET_DIR}/art.stamp")
add_custom_command(OUTPUT ${_art_stamp} ${LUMBO_ASSET_DIR}/assets.qrc
  COMMAND ${CMAKE_COMMAND} -E env ${_gen_env} $<TARGET_FILE:lumbo_artgen> ${LUMBO_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${_art_stamp}
  DEPENDS lumbo_artgen
  COMMENT "Drawing the pictures")

set(_sound_stamp "${CMAKE_BINARY_DIR}/sound/sound.stamp")
add_custom_command(OUTPUT ${_sound_stamp}
  COMMAND ${CMAKE_COMMAND} -E env ${_gen_env} $<TARGET_FILE:lumbo_soundgen> ${CMAKE_BINARY_DIR}/sound
  COMMAND ${CMAKE_COMMAND} -E touch ${_sound_stamp}
  DEPENDS lumbo_soundgen
  COMMENT "Making the sounds and tunes")

set(_clip "${CMAKE_BINARY_DIR}/ani.hvi")
add_custom_command(OUTPUT ${_clip}
  COMMAND ${CMAKE_COMMAND} -E env ${_gen_env} $<TARGET_FILE:lumbo_clipgen> ${_clip}
  DEPENDS lumbo_clipgen
  COMMENT "Making the intro clip")

# One resource file, which the platform layer embeds into the program as it
# stands. Pixels pack well with zstd, which unpacks them quickly; the PNG
# files gain nothing and stay as they are.
set(LUMBO_ASSET_RCC "${CMAKE_BINARY_DIR}/assets.rcc")
add_custom_command(OUTPUT ${LUMBO_ASSET_RCC}
  COMMAND Qt6::rcc --binary --compress-algo zstd --threshold 20 -o ${LUMBO_ASSET_RCC} ${LUMBO_ASSET_DIR}/assets.qrc
  DEPENDS ${_art_stamp}
  COMMENT "Packing the pictures for the program")

add_custom_target(lumbo_assets DEPENDS ${_art_stamp} ${_sound_stamp} ${_clip} ${LUMBO_ASSET_RCC} ${LUMBO_FONT_RCC})
