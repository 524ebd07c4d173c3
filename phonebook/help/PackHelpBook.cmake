# cmake -DBOOK=<folder> -DOUTPUT=<file.htb> -P PackHelpBook.cmake
#
# Checks the help book in BOOK and packs it into OUTPUT, the zip file that
# the help viewer opens. A book whose project lists a page that is missing,
# whose contents or index point to a page that is not in the book, or whose
# contents give one help context to two entries, stops the build.
cmake_minimum_required(VERSION 3.25)

file(GLOB projects RELATIVE ${BOOK} ${BOOK}/*.hhp)
list(LENGTH projects count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${BOOK}: one .hhp project expected, found ${count}")
endif()
set(project ${BOOK}/${projects})
file(STRINGS ${project} lines)

set(section "")
set(listed)
set(options)
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line MATCHES "^\\[(.*)\\]$")
    set(section ${CMAKE_MATCH_1})
  elseif(line STREQUAL "")
  elseif(section STREQUAL "FILES")
    list(APPEND listed ${line})
  elseif(section STREQUAL "OPTIONS" AND line MATCHES "^(Contents file|Index file|Default topic)=(.*)$")
    list(APPEND options ${CMAKE_MATCH_2})
  endif()
endforeach()

set(faults)
foreach(f IN LISTS listed options)
  if(NOT EXISTS ${BOOK}/${f})
    list(APPEND faults "${projects}: ${f} is not in the book")
  endif()
endforeach()
file(GLOB pages RELATIVE ${BOOK} ${BOOK}/*.html)
foreach(p IN LISTS pages)
  if(NOT p IN_LIST listed)
    list(APPEND faults "${projects}: ${p} is missing from [FILES]")
  endif()
endforeach()

# Every entry of the contents (.hhc) and the index (.hhk) opens a page of the
# book; a help context belongs to one entry only.
file(GLOB trees RELATIVE ${BOOK} ${BOOK}/*.hhc ${BOOK}/*.hhk)
set(ids)
foreach(tree IN LISTS trees)
  file(READ ${BOOK}/${tree} text)
  string(REGEX MATCHALL "<param name=\"Local\" value=\"[^\"]*\">" locals "${text}")
  foreach(l IN LISTS locals)
    string(REGEX REPLACE ".*value=\"([^\"#]*).*" "\\1" page "${l}")
    if(NOT page IN_LIST listed)
      list(APPEND faults "${tree}: ${page} is not a page of the book")
    endif()
  endforeach()
  string(REGEX MATCHALL "<param name=\"ID\" value=\"[^\"]*\">" found "${text}")
  foreach(i IN LISTS found)
    string(REGEX REPLACE ".*value=\"([^\"]*)\".*" "\\1" id "${i}")
    if(id IN_LIST ids)
      list(APPEND faults "${tree}: help context ${id} is given twice")
    endif()
    list(APPEND ids ${id})
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "${report}")
endif()

# Packed with fixed times, so the same pages give the same file.
set(members ${projects} ${options} ${listed})
list(REMOVE_DUPLICATES members)
set(partial ${OUTPUT}.partial)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${partial} --format=zip --mtime=2000-01-01 ${members}
  WORKING_DIRECTORY ${BOOK}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Cannot pack the help book into ${OUTPUT}")
endif()
file(RENAME ${partial} ${OUTPUT})
