# cmake -DSITE=<folder> -DTEMPLATE=<sw.js.in> -DFILES=<a,b,...> -DOUT=<sw.js> -P ServiceWorker.cmake
# Writes OUT, the worker with the site's files and a cache name hashed from their contents.
string(REPLACE "," ";" FILES "${FILES}")
set(digests "")
set(list "./")
foreach(file ${FILES})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND list ",${file}")
endforeach()
string(SHA256 hash "${digests}")
string(SUBSTRING ${hash} 0 16 ZED_WEB_CACHE)
set(ZED_WEB_FILES "${list}")
configure_file(${TEMPLATE} ${OUT} @ONLY)
