# Writes the page's static folder: the page, the program, the pictures and icons, and
# the service worker that keeps them all, whose cache is named after the release and a
# hash of every other file.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(COPY ${PAGE}/index.html ${PAGE}/main.js ${PAGE}/style.css ${PAGE}/manifest.webmanifest
          ${PROGRAM}/machcalc.js ${PROGRAM}/machcalc.wasm
          ${ASSETS}/triangle.jpg ${ASSETS}/arc2r.jpg ${ASSETS}/arc4r.jpg
     DESTINATION ${OUT})
foreach(size 192 512)
  file(COPY_FILE ${ASSETS}/machcalc-${size}.png ${OUT}/icon-${size}.png)
endforeach()

set(files index.html main.js style.css manifest.webmanifest machcalc.js machcalc.wasm
          triangle.jpg arc2r.jpg arc4r.jpg icon-192.png icon-512.png)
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
