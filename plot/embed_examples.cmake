# Writes the example measurements into a C++ source as raw string literals:
#   cmake -DOUTPUT=<file.cpp> -DINPUTS=<a.txt;b.txt;...> -P embed_examples.cmake
# The texts are ASCII lines of numbers and tags, so they need no escaping.
set(body "// Generated from plot/examples/*.txt by plot/embed_examples.cmake; do not edit.\n")
string(APPEND body "#include <string_view>\n\nnamespace didactics {\n\n")
string(APPEND body "extern const std::string_view kExampleTexts[] = {\n")
foreach(input IN LISTS INPUTS)
  file(READ "${input}" text)
  string(FIND "${text}" ")example\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${input} holds the literal's closing sequence")
  endif()
  string(APPEND body "    R\"example(${text})example\",\n")
endforeach()
string(APPEND body "};\n\n}  // namespace didactics\n")
file(WRITE "${OUTPUT}.tmp" "${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
