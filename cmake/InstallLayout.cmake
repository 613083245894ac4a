# Where the installed files go, and the name the desktop knows the program by.
include(GNUInstallDirs)

set(TROVIK_APP_ID org.trovik.Trovik)
set(TROVIK_NETWORK_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/trovik/network)
# The program finds its default network at this path relative to itself, so an install
# moved to another prefix, or staged under DESTDIR, still finds it.
file(RELATIVE_PATH TROVIK_NETWORK_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/trovik/network)
