#!/usr/bin/env bash
# The web build: installs what is missing (emscripten, Debian's sources of the libraries),
# builds SDL2, FreeType, SDL2_ttf, SDL2_image, SDL2_mixer, Box2D and SQLite with emcc into
# BUILD/deps once, then builds the game into BUILD (default: build-web/) as
# splitstone.html, .js, .wasm and .data (the assets, fonts and sounds).
#
#   tools/web/build.sh [BUILD_DIR]
#
# A second run rebuilds only the game. SPLITSTONE_JOBS sets the parallel jobs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(realpath -m "${1:-$root/build-web}")
deps=$build/deps
jobs=${SPLITSTONE_JOBS:-$(nproc 2>/dev/null || echo 2)}
source "$root/tools/web/deps.sh"

# The desktop's build-time tools too: the fonts are cut and the sounds made on this machine.
source "$root/tools/setup.sh"
splitstone_install
# tcl: SQLite's one-file source is generated from its tree by tclsh.
splitstone_web_packages emscripten dpkg-dev tcl
splitstone_web_fetch "$deps/src"

# emcc's JavaScript passes need Debian's node modules (acorn), which a Node.js from
# elsewhere (NodeSource's, say) does not search.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
prefix=$deps/prefix
mkdir -p "$prefix" "$deps/build"

# Static libraries of a size-minded release build; the prefix is the only place searched.
common=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix"
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
        -DCMAKE_C_FLAGS=-Os -DCMAKE_CXX_FLAGS=-Os)

# dep NAME SOURCE [cmake args...]: configures, builds and installs one library once.
dep() {
  local name=$1 src=$2; shift 2
  [ -f "$deps/build/$name.done" ] && return 0
  echo "web deps: building $name"
  rm -rf "$deps/build/$name"
  emcmake cmake -S "$deps/src/$src" -B "$deps/build/$name" "${common[@]}" "$@" >"$deps/build/$name.log" 2>&1 ||
    { tail -30 "$deps/build/$name.log"; exit 1; }
  cmake --build "$deps/build/$name" -j "$jobs" >>"$deps/build/$name.log" 2>&1 &&
    cmake --install "$deps/build/$name" >>"$deps/build/$name.log" 2>&1 ||
    { tail -30 "$deps/build/$name.log"; exit 1; }
  touch "$deps/build/$name.done"
}

# SDL's emscripten back end: canvas video, Web Audio, pointer and touch events; no threads.
sdl_and_friends() {
  dep sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
  wait_for freetype
  dep sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  # Pictures through stb_image and the built-in PNG/JPEG writers; SVG through nanosvg.
  dep sdl2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
  # The game's sounds are WAV files it makes itself: no music decoder is built.
  dep sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
}

# SQLite: its one-file source made by its own makefile on this machine, compiled by emcc.
# No threads in the page, and one connection that keeps the file to itself, so the log
# needs no shared memory.
sqlite() {
  [ -f "$deps/build/sqlite.done" ] && return 0
  echo "web deps: building sqlite"
  rm -rf "$deps/build/sqlite"
  mkdir -p "$deps/build/sqlite" "$prefix/include" "$prefix/lib"
  (cd "$deps/build/sqlite" && "$deps/src/sqlite3/configure" --disable-tcl >configure.log 2>&1 &&
     make sqlite3.c >make.log 2>&1) || { tail -30 "$deps/build/sqlite"/*.log; exit 1; }
  emcc -Os -c "$deps/build/sqlite/sqlite3.c" -o "$deps/build/sqlite/sqlite3.o" \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1
  emar rcs "$prefix/lib/libsqlite3.a" "$deps/build/sqlite/sqlite3.o"
  cp "$deps/build/sqlite/sqlite3.h" "$deps/build/sqlite/sqlite3ext.h" "$prefix/include/"
  touch "$deps/build/sqlite.done"
}

# wait_for NAME: until another branch of the build has made NAME (or given up on it).
wait_for() {
  while [ ! -f "$deps/build/$1.done" ]; do
    [ -f "$deps/build/$1.failed" ] && exit 1
    sleep 1
  done
}

# Most of a library's build is its configure step, one emcc run per check: the libraries
# that do not need SDL are built beside it.
rm -f "$deps"/build/*.failed
pids=()
for branch in sdl_and_friends "dep freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON" \
              "dep box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF" sqlite; do
  name=${branch#dep }; name=${name%% *}
  ( $branch || { touch "$deps/build/$name.failed"; exit 1; } ) &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ] || { echo "web deps: a library did not build (logs in $deps/build/)" >&2; exit 1; }

# Header-only libraries from Debian's -dev packages, copied so the host's /usr/include
# never reaches emcc.
for h in nlohmann CLI; do
  [ -d "$prefix/include/$h" ] || cp -r "/usr/include/$h" "$prefix/include/"
done

# The game. The sound synthesiser runs on this machine, so it is built natively first.
host=$build/host-tools
cmake -S "$root/tools/synth" -B "$host" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$host" -j "$jobs" --target splitstone_synth
args=(-DCMAKE_BUILD_TYPE=Release -DSPLITSTONE_WEB_DEPS="$prefix"
      -DSPLITSTONE_TESTS=OFF -DSPLITSTONE_BENCH=OFF -DSPLITSTONE_FUZZ=OFF
      -DSPLITSTONE_SYNTH_EXECUTABLE="$host/splitstone_synth" ${SPLITSTONE_WEB_CMAKE_ARGS:-})
stamp=$build/.splitstone-configure-args
if [ ! -f "$build/CMakeCache.txt" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${args[*]}" ]; then
  emcmake cmake -S "$root" -B "$build" "${args[@]}" >/dev/null
  printf '%s' "${args[*]}" > "$stamp"
fi
cmake --build "$build" -j "$jobs" --target splitstone
echo "web build: $build/splitstone.html (serve it with tools/web/serve.sh)"
