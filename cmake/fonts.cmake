# The typeface comes from the system's fonts-mplus, and joins the other assets.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/assets/fonts)
foreach(weight Black Bold)
    set(name Mplus2-${weight}.otf)
    find_file(FONT_${weight} ${name} PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES opentype/mplus mplus OTF REQUIRED)
    file(CREATE_LINK ${FONT_${weight}} ${PROJECT_BINARY_DIR}/assets/fonts/${name} SYMBOLIC)
    install(FILES ${FONT_${weight}} DESTINATION ${CMAKE_INSTALL_DATADIR}/snackcast/fonts)
endforeach()
