# Writes to OUTPUT the definition of clipFiles(): the text of every .clip file below this folder.
file(GLOB_RECURSE paths RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*.clip)

set(entries "")
foreach(path IN LISTS paths)
  cmake_path(GET path PARENT_PATH folder)
  cmake_path(GET path STEM name)
  file(READ ${CMAKE_CURRENT_LIST_DIR}/${path} text)
  string(APPEND entries "{\"${folder}\", \"${name}\", R\"clip(${text})clip\"},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"animations/clip_files.hpp\"

std::span<const jumblix::ClipFile> jumblix::clipFiles() {
static constexpr ClipFile files[] = {
${entries}};
return files;
}
")
