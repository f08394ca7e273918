# The files the data tool writes for the program itself, in one list: the pictures and
# the jingle compiled into the game as resources, and the desktop icons the package
# installs. The tool's build step, the resources and the package all read it.
set(ZELTO_EMBEDDED_DIR ${CMAKE_BINARY_DIR}/generated/embedded)

set(ZELTO_EMBEDDED_RESOURCES Logo.jpg About.jpg AboutButtonUp.jpg AboutButtonDown.jpg LogoWave.dat)
set(ZELTO_ICON_SIZES 16 32 48 64 128 256)

set(ZELTO_EMBEDDED_RESOURCE_PATHS)
foreach(name IN LISTS ZELTO_EMBEDDED_RESOURCES)
  list(APPEND ZELTO_EMBEDDED_RESOURCE_PATHS ${ZELTO_EMBEDDED_DIR}/${name})
endforeach()
set(ZELTO_EMBEDDED_FILES ${ZELTO_EMBEDDED_RESOURCE_PATHS})
foreach(size IN LISTS ZELTO_ICON_SIZES)
  list(APPEND ZELTO_EMBEDDED_FILES ${ZELTO_EMBEDDED_DIR}/zelto2000-${size}.png)
endforeach()
