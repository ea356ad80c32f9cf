# The comma-decimal locale (de_DE.UTF-8) that the tests of number formatting switch to. The build
# compiles it into its own folder with localedef (no root, nothing generated system-wide), and the
# test programs find it through LOCPATH, followed by the system's locale folder.
set(VYN_TEST_LOCALE_DIR "${PROJECT_BINARY_DIR}/locale")
set(VYN_TEST_LOCPATH "${VYN_TEST_LOCALE_DIR}:/usr/lib/locale")

find_program(VYN_LOCALEDEF localedef)
find_path(VYN_LOCALE_SOURCES de_DE PATHS /usr/share/i18n/locales NO_DEFAULT_PATH)
if(VYN_LOCALEDEF AND VYN_LOCALE_SOURCES)
  set(locale_out "${VYN_TEST_LOCALE_DIR}/de_DE.UTF-8")
  add_custom_command(OUTPUT "${locale_out}/LC_NUMERIC"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${VYN_TEST_LOCALE_DIR}"
    COMMAND "${VYN_LOCALEDEF}" -i de_DE -f UTF-8 "${locale_out}"
    COMMENT "Compiling the locale de_DE.UTF-8 for the tests"
    VERBATIM)
  add_custom_target(vyn_test_locale ALL DEPENDS "${locale_out}/LC_NUMERIC")
else()
  message(WARNING "localedef or the locale sources (package locales) are missing: "
                  "the tests that need de_DE.UTF-8 will fail")
endif()
