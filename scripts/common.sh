# Sourced by scripts/test, scripts/run-example and scripts/view: what they do alike. The environment that the
# project environment gives the programs of a component, the build of the programs the scripts
# run, and the viewer run headless for a picture.
#
#   suite_environment BUILD FOLDER     BUILD: the build folder; FOLDER: where DRAM and TEMP go
#
# DATA  installation data: the national-annex sets with the wind and snow tables (NAD/) of
#       examples/DATA and the profile tables, as the build puts them together (BUILD/data)
# EXEC  the product's program folder: the programs, the message catalogue ERRORS.TXT, the
#       viewer's table formats and pictures, the print lists' symbols (BUILD/exec)
# DRAM  the user's data: national-annex user sets (NADS/), load schemes, settings, the
#       verification definition files (FOLDER/DRAM, begun from EXEC/DRAM)
# TEMP  job files (#EDIT.JOB, MOBRNTEL.JOB) and temporary files (FOLDER/TEMP)
# VEMO_APPNR the application number of the component (104, a plate, unless it names another),
#       which every program of the chain reads (zor prints by it)
suite_environment() {
  mkdir -p "$2/DRAM" "$2/TEMP"
  export DATA="$1/data"
  export EXEC="$1/exec"
  export DRAM
  DRAM=$(cd "$2/DRAM" && pwd)
  export TEMP
  TEMP=$(cd "$2/TEMP" && pwd)
  export VEMO_APPNR=${VEMO_APPNR:-104}
  # A new user's data folder gets the installation's user files (the verification definition
  # files of the structure classes); what the folder holds already stays.
  "$EXEC/vemoenv" userdata
}

# The generator option for a new build folder: Ninja where it is installed, as it schedules the
# whole build at once (a program's files compile while the libraries it links are still being
# built); a folder made before keeps its generator, which cmake cannot change.
# suite_generator BUILD
suite_generator() {
  if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja > /dev/null; then echo "-G Ninja"; fi
}

# The optimised build as scripts/test and the scripts' first build configure it: CMake's Release
# optimisation (-O3), the code a packager's Release build runs, with line tables only (-g1) so
# that a failure's stack trace names file and line (they leave the generated code as it is).
suite_release_flags=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG -g1"
  "-DCMAKE_C_FLAGS_RELEASE=-O3 -DNDEBUG -g1")

# The programs the scripts run, built when needed (incremental: a no-op when up to date).
# suite_build BUILD
suite_build() {
  local suite_top build=$1
  suite_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  if [ ! -f "$build/CMakeCache.txt" ]; then
    "$suite_top/scripts/setup"
    mkdir -p "$build"
    cmake -S "$suite_top" -B "$build" $(suite_generator "$build") "${suite_release_flags[@]}" \
      > "$build.configure.log" 2>&1 ||
      { cat "$build.configure.log"; return 1; }
  fi
  cmake --build "$build" -j "$(nproc)" --target uvalgn3d uvaldy3d uvalnw3d talmurix zor wendarok oliprint errlist \
    vemoenv programfolder > "$build.run-example.log" 2>&1 || { tail -40 "$build.run-example.log"; return 1; }
}

# The displacement the viewer's picture of a component shows: uz of a plate or folded plate,
# uy of a wall (its system file's root a wall: the displacement down the wall in its plane).
# suite_view_quantity PREFIX
suite_view_quantity() {
  local system
  for system in "$1"syst.tlx "$1"SYST.TLX; do
    if [ -f "$system" ] && head -c 200 "$system" | grep -aq $'\xaeFEMembrane3DView\xaf'; then
      echo uy
      return
    fi
  done
  echo uz
}

# The viewer on a component, headless: its window as it shows the contour of the deflection
# (suite_view_quantity) of load case 1 with the legend "KONTUREN", chosen as a user chooses it
# (the event script of examples/contour), or, without load cases, the system as it opens;
# written as the PNG file PICTURE (the last frame before the viewer, at the end of the script,
# closes its windows). Answers 1 when no picture came or the viewer gave the script up.
# suite_view_headless PREFIX PICTURE
suite_view_headless() {
  local prefix=$1 picture=$2 frames best
  local script quantity
  script="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/examples/contour/contour.script"
  frames=$(mktemp -d "${TMPDIR:-/tmp}/view-frames.XXXXXX")
  quantity=$(suite_view_quantity "$prefix")
  # With more than one load case the viewer opens the list of load cases once "Lastfall" is
  # chosen: Enter there takes the first, load case 1. Without a load case the viewer shows the
  # system as it opens.
  local first=() cases
  cases=$( (compgen -G "${prefix}L[0-9][0-9][0-9].tlx" || true) | wc -l)
  [ "$cases" -le 1 ] || first=(-e 's/^choose "Lastfall"$/&\nkey 13/')
  if [ "$cases" -eq 0 ]; then
    echo "sleep 300" > "$frames/contour.script"
  else
    sed -e "s/^choose \"uz\"\$/choose \"$quantity\"/" "${first[@]}" "$script" > "$frames/contour.script"
  fi
  script="$frames/contour.script"
  VEMO_HEADLESS=1 VEMO_PNG_DIR="$frames" VEMO_PNG_EVERY=1 VEMO_INPUT_SCRIPT="$script" \
    VEMO_LOG="$frames/log" timeout 120 "$EXEC/talmurix" "$prefix" > "$frames/console" 2>&1 || true
  best=0
  suite_view_picture "$frames" "$frames/log" "$picture" || best=1
  rm -rf "$frames"
  return $best
}

# The picture of a headless viewer run that wrote every frame (VEMO_PNG_EVERY=1) into FRAMES:
# its window's last frame before the end of its script, as PICTURE; 1 when there is none or the
# viewer gave its script up (LOG, a component whose menus differ: no contour).
# suite_view_picture FRAMES LOG PICTURE
suite_view_picture() {
  local best
  best=$(ls "$1"/window_*.png 2>/dev/null | tail -2 | head -1 || true)
  ! grep -q "Skript beendet" "$2" 2>/dev/null || best=""
  [ -n "$best" ] && cp "$best" "$3"
  [ -n "$best" ]
}
