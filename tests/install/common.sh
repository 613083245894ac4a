# Shared by the install tests: the expected install list, and failing with a reason.
# Needs $source (the source tree).

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The files an install must hold, relative to its prefix, sorted.
expected_install_list() {
    {
        grep -v '^#' "$source/tests/install/install-list.txt"
        for f in "$source"/data/*; do
            [ -f "$f" ] && echo "share/trovik/network/$(basename "$f")"
        done
    } | LC_ALL=C sort
}
