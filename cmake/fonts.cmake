# Free faces standing in for the fonts the game names. They come from Debian
# packages (fonts-comic-neue, fonts-liberation2, fonts-dejavu-core,
# fonts-urw-base35) and are compiled into the program so text looks the same
# on every machine.
set(LUMBO_FONT_FILES
  /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
  /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf
  /usr/share/fonts/opentype/urw-base35/URWBookman-Light.otf
  /usr/share/fonts/opentype/urw-base35/URWBookman-Demi.otf
)
set(_qrc "${CMAKE_BINARY_DIR}/fonts.qrc")
set(_body "<RCC>\n  <qresource prefix=\"/fonts\">\n")
foreach(f IN LISTS LUMBO_FONT_FILES)
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "Font file ${f} is missing: run scripts/test or scripts/run, which install it")
  endif()
  get_filename_component(n "${f}" NAME)
  string(APPEND _body "    <file alias=\"${n}\">${f}</file>\n")
endforeach()
string(APPEND _body "  </qresource>\n</RCC>\n")
file(WRITE "${_qrc}.in" "${_body}")
configure_file("${_qrc}.in" "${_qrc}" COPYONLY)
set(LUMBO_FONT_RCC "${CMAKE_BINARY_DIR}/fonts.rcc")
add_custom_command(OUTPUT ${LUMBO_FONT_RCC}
  COMMAND Qt6::rcc --binary --no-compress -o ${LUMBO_FONT_RCC} ${_qrc}
  DEPENDS ${_qrc} ${LUMBO_FONT_FILES}
  COMMENT "Packing the fonts for the program")
