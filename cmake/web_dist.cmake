# Writes the page's static folder: the page with the window written into it and its
# style sheet (from WRITTEN, by write_page), the program, the pictures and icons, and
# the service worker that keeps them all, whose cache is named after the release and a
# hash of every other file.
#
# The folder is deleted and written anew, so OUT must be a folder this script made: one
# holding its marker file, or, from builds before the marker, exactly the files it
# writes. Anything else (a folder named by mistake) is refused and left as it is.
# Run with -P, outside the project: its policies are set here.
cmake_minimum_required(VERSION 3.25)
set(files index.html main.js style.css manifest.webmanifest machcalc.js machcalc.wasm
          triangle.jpg arc2r.jpg arc4r.jpg icon-192.png icon-512.png)
set(marker .machcalc-build)
if(NOT OUT)
  message(FATAL_ERROR "web_dist.cmake: OUT, the folder to write the page into, is not set")
endif()
if(EXISTS ${OUT})
  file(GLOB found LIST_DIRECTORIES true RELATIVE ${OUT} ${OUT}/*)
  list(SORT found)
  set(written ${files} sw.js)
  list(SORT written)
  if(NOT IS_DIRECTORY ${OUT} OR (found AND NOT marker IN_LIST found AND NOT found STREQUAL written))
    message(FATAL_ERROR "Not writing the web page into ${OUT}: the build deletes that folder first, and it is "
                        "not a folder the build made (no ${marker} file in it, and its contents are not the page's "
                        "files). Move or remove ${OUT} yourself, or set MACHCALC_WEB_DIST to another folder.")
  endif()
  file(REMOVE_RECURSE ${OUT})
endif()
file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/${marker}
     "Written by machcalc's build (cmake/web_dist.cmake), which deletes this folder and writes it again.\n")
file(COPY ${WRITTEN}/index.html ${WRITTEN}/style.css ${PAGE}/main.js ${PAGE}/manifest.webmanifest
          ${PROGRAM}/machcalc.js ${PROGRAM}/machcalc.wasm
          ${ASSETS}/triangle.jpg ${ASSETS}/arc2r.jpg ${ASSETS}/arc4r.jpg
     DESTINATION ${OUT})
foreach(size 192 512)
  file(COPY_FILE ${ASSETS}/machcalc-${size}.png ${OUT}/icon-${size}.png)
endforeach()

set(hashes "")
set(MACHCALC_WEB_FILES "'./'")
foreach(name IN LISTS files)
  file(SHA256 ${OUT}/${name} hash)
  string(APPEND hashes "${hash} ${name}\n")
  string(APPEND MACHCALC_WEB_FILES ", '${name}'")
endforeach()
string(SHA256 all "${hashes}")
string(SUBSTRING ${all} 0 16 short)
set(MACHCALC_WEB_CACHE "machcalc-${VERSION}-${short}")
configure_file(${PAGE}/sw.js.in ${OUT}/sw.js @ONLY)
