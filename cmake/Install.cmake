include(GNUInstallDirs)

install(TARGETS vesperlock)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION ${CMAKE_INSTALL_DATADIR}/vesperlock PATTERN ".*" EXCLUDE)
install(FILES packaging/vesperlock.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/vesperlock.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The baked assets hold glyphs of these fonts, and music played on this sound bank.
foreach(package fonts-mplus fonts-noto-cjk fluidr3mono-gm-soundfont)
    install(FILES /usr/share/doc/${package}/copyright
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vesperlock/licences RENAME ${package}.txt)
endforeach()

# An installed game finds its assets by this path from its own folder, wherever the prefix is moved to.
file(RELATIVE_PATH installed_assets ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/vesperlock/assets)
target_compile_definitions(vesperlock PRIVATE VESPERLOCK_INSTALLED_ASSETS="${installed_assets}")
