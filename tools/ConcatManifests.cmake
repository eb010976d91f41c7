# Joins the manifest files (one per part of the app) into one, each behind a comment naming it, so
# that the generator's line numbers can be traced back.
file(GLOB parts "${MANIFEST_DIR}/*.txt")
list(SORT parts)
set(joined "")
foreach(part ${parts})
  file(READ ${part} text)
  get_filename_component(name ${part} NAME)
  string(APPEND joined "# ---- ${name}\n${text}\n")
endforeach()
file(WRITE ${OUTPUT}.tmp "${joined}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
