# SPDX-License-Identifier: GPL-3.0-or-later
# A short run leaves nothing in its temporary folder: each run's child removes the settings
# folder it played in before it leaves.
#   cmake -DFUZZ=solvane-fuzz -DTEMP=<empty folder> -DSORTIE=<folder> -P sans_restes.cmake
file(REMOVE_RECURSE ${TEMP})
file(MAKE_DIRECTORY ${TEMP})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${TEMP}
                    ${FUZZ} --jeu golf --evenements 3000 --longueur 200 --graine 7 --sortie ${SORTIE}
                RESULT_VARIABLE r OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT r EQUAL 0)
    message(FATAL_ERROR "the run failed (${r}):\n${sortie}")
endif()
file(GLOB restes ${TEMP}/*)
if(restes)
    list(LENGTH restes n)
    message(FATAL_ERROR "${n} things left in the temporary folder, among them: ${restes}")
endif()
