# Fails when a test left anything in the tests' temporary folder DIR.
file(GLOB left RELATIVE ${DIR} ${DIR}/*)
list(FILTER left EXCLUDE REGEX "^runtime-")
if(left)
  message(FATAL_ERROR "Tests left behind in ${DIR}: ${left}")
endif()
