# Sourced by the build scripts: when ccache is there, every build of this tree (normal,
# sanitizer, fuzz, any clone of it) reuses what an earlier build compiled.
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
