# dialvex_embed_resources(TARGET FILES file ...)
#   Compiles the program's resource files (dialog templates, menus,
#   accelerator tables in the window layer's text format) into TARGET, so
#   that the window layer finds them by id at run time. Each file becomes a
#   generated C++ file that registers its text when the program starts; for
#   a library target the generated files are compiled into every executable
#   that links it, so the registration is never dropped by the linker.
#   Every file is also checked when the build runs: a malformed template
#   fails the build with its file and line.
function(dialvex_embed_resources target)
  cmake_parse_arguments(R "" "" "FILES" ${ARGN})
  get_target_property(type ${target} TYPE)
  set(generated)
  set(stamps)
  foreach(file ${R_FILES})
    get_filename_component(abs ${file} ABSOLUTE)
    get_filename_component(name ${file} NAME)
    string(MAKE_C_IDENTIFIER "${target}_${name}" ident)
    file(RELATIVE_PATH origin ${CMAKE_SOURCE_DIR} ${abs})
    file(READ ${abs} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${ident}.cpp)
    file(WRITE ${out}.new
      "// Generated from ${origin}; edit that file instead.\n"
      "#include <cstddef>\n"
      "namespace platform { void RegisterResourceText(const char*, const char*, std::size_t); }\n"
      "namespace {\n"
      "const unsigned char kText[] = {${bytes} 0};\n"
      "struct Registrar {\n"
      "  Registrar() { platform::RegisterResourceText(\"${origin}\", reinterpret_cast<const char*>(kText), sizeof kText - 1); }\n"
      "} registrar;\n"
      "}  // namespace\n")
    file(COPY_FILE ${out}.new ${out} ONLY_IF_DIFFERENT)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${abs})
    list(APPEND generated ${out})

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/embedded/${ident}.checked)
    add_custom_command(OUTPUT ${stamp}
      COMMAND dialvex_rescheck ${abs}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${abs} dialvex_rescheck
      COMMENT "Checking ${origin}")
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(${target}_resources_checked ALL DEPENDS ${stamps})
  if(type STREQUAL "EXECUTABLE")
    target_sources(${target} PRIVATE ${generated})
    target_link_libraries(${target} PRIVATE platform_window)
  else()
    target_sources(${target} INTERFACE ${generated})
    if(NOT target STREQUAL "platform_window")
      target_link_libraries(${target} INTERFACE platform_window)
    endif()
  endif()
endfunction()
