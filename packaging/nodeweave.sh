#!/bin/sh
# Starts Nodeweave from its folder: the program finds its plug-ins, pictures and pages there.
# The folder is found beside this script (../lib/nodeweave), so an unpacked package runs too.
here=$(dirname "$(readlink -f "$0")")
cd "$here/../lib/nodeweave" || exit 1
exec ./nodeweave "$@"
