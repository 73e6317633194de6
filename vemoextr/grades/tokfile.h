// Versioned typed token files: an object's data as blank-separated typed items under a data
// version and the structure versions of nested parts, so that a newer program reads older
// files (missing items take defaults) and an older one refuses newer files; beside them the
// object's backup set (temporary backup, second backup, comparison file) written, compared and
// offered for recovery through the owner's read and write functions.
// State: the read and write files, the version stack, the owner's functions, the backup switch
// and paths (process-wide, main thread only). Called by the material records (grade tables).
#pragma once

#include <cstddef>
#include <cstdio>

// The owner's reader and writer of its data: 0 on success.
typedef int (*Token_File_Fn)(FILE* file);
typedef int (*Token_Path_Fn)(FILE* file, const char* path);

// Longest raw block a file may hold.
#define TOKEN_BLOB_LIMIT 1048576

// Reading. Item types: 'c' a character, 'd' a double, 'i' an int, 's' a word, 't' a text with
// blanks. Words and texts are read into size bytes at most; a longer one fails the item.
int Token_Open_Read(FILE* file, double highest);
int Token_Push_Version(double highest);
// Enters the next level with a version the file does not state (a record without header).
int Token_Enter_Level(double version);
void Token_Pop_Version(void);
double Token_Current_Version(void);
int Token_Set_Version(double version);
int Token_Read_Item(void* destination, char type, double since, double default_value,
                    size_t size = 256);
int Token_Skip_Item(char type, double since);
int Token_Skip_Item_Now(char type);
int Token_Read_Text(char* destination, size_t size, double since, const char* default_text);
// The variable takes a block of Tool_Realloc (none for an empty block); its old block goes.
int Token_Read_Blob(char** variable, double since, const char* default_text);
int Token_Read_Int(void);
int Token_Read_Int_Since(double since, double default_value);
size_t Token_Decode_Blanks(char* text);
long Token_Tell(void);
int Token_Seek(long offset);
FILE* Token_Read_File(void);

// Writing: 0 on success, 1 on a write error.
int Token_Open_Write(FILE* file, double version);
int Token_Write_Version(double version);
int Token_End_Structure(void);
int Token_Write_Item(const void* source, char type);
int Token_Write_Placeholder(char type);
int Token_Write_Blob(char* const* variable);
int Token_Write_Comment(const char* text);
int Token_Write_Newline(void);
size_t Token_Encode_Blanks(char* text);
FILE* Token_Write_File(void);

// Backups of one object.
void Backup_Setup(Token_File_Fn read, Token_File_Fn write, const char* folder, const char* name,
                  const char* save_file, const char* extra_file);
void Backup_Setup_In_Folder(Token_File_Fn read, Token_File_Fn write, const char* folder,
                            const char* name, const char* save_name, const char* extra_name);
void Backup_Disable(void);
int Backup_Exists(void);
int Backup_Write_To(const char* path);
int Backup_Write_Temp(void);
int Backup_Write_Second(void);
// Open for reading, or none; the caller closes it.
FILE* Backup_Open_Temp(void);
// The files these open are closed when the function returns.
int Read_File_With(Token_Path_Fn function, const char* path);
int Backup_Read_Temp(Token_File_Fn function);
int Backup_Read_Second(Token_File_Fn function);
int Files_Differ(const char* path1, const char* path2);
int Compare_Files(const char* path1, const char* path2);
int Backup_Differs_From(const char* path);
int Backup_Temp_Differs(void);
int Backup_Save_Differs(void);
int Backup_Second_Differs(void);
int Backup_Remove_Temp(void);
int Backup_Remove_Second(void);
int Backup_Remove_All(void);
// Asks whether the temporary backup of an irregular end replaces the regular data.
int Backup_Offer_Recovery(void);
int File_Exists(const char* path);
int Copy_Text_File(const char* destination, const char* source);
int Copy_Work_File(const char* destination_name, const char* source_name);
