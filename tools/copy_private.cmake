# cmake -DFROM=<file> -DTO=<file> -P copy_private.cmake: copies a file and
# makes the copy readable and writable by its owner only.
file(COPY_FILE "${FROM}" "${TO}")
file(CHMOD "${TO}" PERMISSIONS OWNER_READ OWNER_WRITE)
