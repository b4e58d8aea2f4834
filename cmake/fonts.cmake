# The typeface comes from the system's fonts-mplus, and joins the other assets.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/assets/fonts)
foreach(weight Black Bold)
    set(name Mplus2-${weight}.otf)
    find_file(FONT_${weight} ${name} PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES opentype/mplus mplus OTF REQUIRED)
    file(CREATE_LINK ${FONT_${weight}} ${PROJECT_BINARY_DIR}/assets/fonts/${name} SYMBOLIC)
    install(FILES ${FONT_${weight}} DESTINATION ${CMAKE_INSTALL_DATADIR}/snackcast/fonts)
endforeach()

# The typeface may be passed on only with its copyright notice and licence, which are taken from the same package.
find_file(FONT_COPYRIGHT copyright PATHS /usr/share/doc/fonts-mplus NO_DEFAULT_PATH REQUIRED)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FONT_COPYRIGHT})
file(READ ${FONT_COPYRIGHT} copyright)
# In that file's form, the fonts' own paragraph names the holders and the licence, and the licence's text has a
# paragraph of its own whose lines are indented, with "." for an empty line.
if(NOT copyright MATCHES "\nFiles: \\*\nCopyright: ([^\n]+)\nLicense: ([^\n]+)\n")
    message(FATAL_ERROR "${FONT_COPYRIGHT} does not say who holds the fonts' copyright")
endif()
set(font_holders ${CMAKE_MATCH_1})
set(font_licence ${CMAKE_MATCH_2})
if(NOT copyright MATCHES "\n\nLicense: ${font_licence}\n(( [^\n]*\n)+)")
    message(FATAL_ERROR "${FONT_COPYRIGHT} does not hold the text of ${font_licence}")
endif()
string(REGEX REPLACE "(^|\n) \\.(\n)" "\\1\\2" licence_text "${CMAKE_MATCH_1}")
string(REGEX REPLACE "(^|\n) " "\\1" licence_text "${licence_text}")
file(WRITE ${PROJECT_BINARY_DIR}/fonts/LICENSE
    "Mplus2-Black.otf and Mplus2-Bold.otf\nCopyright ${font_holders}\nLicence: ${font_licence}\n\n${licence_text}")
install(FILES ${PROJECT_BINARY_DIR}/fonts/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/snackcast/fonts)
