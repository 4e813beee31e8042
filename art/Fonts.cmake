# Copies the app's private font set, and the licence texts of all third-party art, from their installed packages.

set(fonts
    opentype/bebas-neue/BebasNeue-Bold.otf
    opentype/bebas-neue/BebasNeue-Regular.otf
    opentype/cherrybomb/CherryBomb-Regular.otf
    opentype/comic-neue/ComicNeue-Bold.otf
    opentype/comic-neue/ComicNeue-BoldItalic.otf
    opentype/comic-neue/ComicNeue-Italic.otf
    opentype/comic-neue/ComicNeue-Regular.otf
    opentype/dancingscript/DancingScript-Bold.otf
    opentype/dancingscript/DancingScript-Regular.otf
    opentype/lobster/lobster.otf
    truetype/blankenburg/Blankenburg_UNZ1A.ttf
    truetype/cabinsketch/CabinSketch-Bold.ttf
    truetype/cabinsketch/CabinSketch-Regular.ttf
    truetype/dejavu/DejaVuSans-Bold.ttf
    truetype/dejavu/DejaVuSans.ttf
    truetype/gnutypewriter/GNUTypewriter.ttf
    truetype/lohit-devanagari/Lohit-Devanagari.ttf
    truetype/quicksand/Quicksand-Bold.ttf
    truetype/quicksand/Quicksand-Medium.ttf
    truetype/quicksand/Quicksand-Regular.ttf
    truetype/wqy/wqy-microhei.ttc)

set(credited_packages
    bootstrap-icons
    fonts-bebas-neue
    fonts-blankenburg
    fonts-cabinsketch
    fonts-cherrybomb
    fonts-comic-neue
    fonts-dancingscript
    fonts-dejavu-core
    fonts-gnutypewriter
    fonts-lobster
    fonts-lohit-deva
    fonts-quicksand
    fonts-wqy-microhei
    ruby-gemojione)

# The packages' notices refer to these without quoting them.
set(common_licences Apache-2.0 CC0-1.0 GPL-2 GPL-3)

set(copies)
function(copy_resource source destination)
  set(copy ${COLORING_RESOURCE_DIR}/${destination})
  add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy} DEPENDS ${source})
  set(copies ${copies} ${copy} PARENT_SCOPE)
endfunction()

foreach(font ${fonts})
  get_filename_component(name ${font} NAME)
  copy_resource(/usr/share/fonts/${font} Fonts/${name})
endforeach()
foreach(package ${credited_packages})
  copy_resource(/usr/share/doc/${package}/copyright Licenses/${package}.txt)
endforeach()
foreach(licence ${common_licences})
  copy_resource(/usr/share/common-licenses/${licence} Licenses/${licence}.txt)
endforeach()

add_custom_target(art_fonts DEPENDS ${copies})
add_dependencies(resources art_fonts)
