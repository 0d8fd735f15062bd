# The ad network's keys (AD_APPKEY, AD_SECRET, AD_UMENKEY) are settings of the build that must not
# be kept in version control nor land in CMakeCache.txt or compile_commands.json. They are read
# from a file of NAME=value lines (ad-keys.txt in the checkout, ignored by git, or AD_KEYS_FILE)
# into a generated header that only the build folder holds, readable by its owner alone.
set(AD_KEYS_FILE "${CMAKE_SOURCE_DIR}/ad-keys.txt" CACHE FILEPATH "File of the ad network's keys, NAME=value lines")

# Older builds took the keys as cache entries: drop them, so that no key stays in CMakeCache.txt.
foreach(name AD_APPKEY AD_SECRET)
  if(DEFINED CACHE{${name}})
    if(NOT "$CACHE{${name}}" STREQUAL "")
      message(WARNING "${name} given to cmake is ignored and dropped from the cache: put it in ${AD_KEYS_FILE}")
    endif()
    unset(${name} CACHE)
  endif()
endforeach()

# Each key's form; a value of another form (which could also break the generated header) is refused.
set(_ad_key_AD_APPKEY_form "^[0-9]+$")
set(_ad_key_AD_SECRET_form "^[A-Za-z0-9+/=]+$")
set(_ad_key_AD_UMENKEY_form "^[0-9A-Fa-f]+$")
set(AD_KEY_AD_APPKEY "")
set(AD_KEY_AD_SECRET "")
set(AD_KEY_AD_UMENKEY "")
if(EXISTS "${AD_KEYS_FILE}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${AD_KEYS_FILE}")
  file(STRINGS "${AD_KEYS_FILE}" _ad_key_lines)
  foreach(_line IN LISTS _ad_key_lines)
    string(STRIP "${_line}" _line)
    if(_line STREQUAL "" OR _line MATCHES "^#")
      continue()
    endif()
    if(NOT _line MATCHES "^([A-Z_]+)[ \t]*=[ \t]*(.*)$")
      message(WARNING "${AD_KEYS_FILE}: a line is not NAME=value; skipped")
      continue()
    endif()
    set(_name "${CMAKE_MATCH_1}")
    set(_value "${CMAKE_MATCH_2}")
    if(NOT DEFINED _ad_key_${_name}_form)
      message(WARNING "${AD_KEYS_FILE}: ${_name} is no ad key; skipped")
    elseif(NOT _value MATCHES "${_ad_key_${_name}_form}")
      # Never the value itself: it would land in the configure log.
      message(WARNING "${AD_KEYS_FILE}: ${_name} is not of its form; left empty")
    else()
      set(AD_KEY_${_name} "${_value}")
    endif()
  endforeach()
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/AdKeys.h.in ${CMAKE_BINARY_DIR}/generated-include/AdKeys.h @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
unset(AD_KEY_AD_APPKEY)
unset(AD_KEY_AD_SECRET)
unset(AD_KEY_AD_UMENKEY)
