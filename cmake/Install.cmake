# What `cmake --install` puts on a player's machine.

install(TARGETS vesperlock)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION ${CMAKE_INSTALL_DATADIR}/vesperlock PATTERN ".*" EXCLUDE)
install(FILES packaging/vesperlock.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/vesperlock.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The baked assets hold glyphs of these fonts, and music played on this sound bank.
foreach(package fonts-mplus fonts-noto-cjk fluidr3mono-gm-soundfont)
  install(FILES /usr/share/doc/${package}/copyright
      DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vesperlock/licences RENAME ${package}.txt)
endforeach()
