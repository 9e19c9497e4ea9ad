<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>widgets</name>
    <message>
        <source>&apos;%1&apos; não é um valor válido.</source>
        <translation>&apos;%1&apos; no es un valor válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número inteiro válido.</source>
        <translation>&apos;%1&apos; no es un número entero válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; no es una fecha válida.</translation>
    </message>
    <message>
        <source>Calendário</source>
        <translation>Calendario</translation>
    </message>
</context>
<context>
    <name>widgets::DBGrid</name>
    <message>
        <source>Arraste o cabeçalho de uma coluna aqui para agrupar por essa coluna</source>
        <translation>Arrastre el encabezado de una columna aquí para agrupar por esa columna</translation>
    </message>
</context>
<context>
    <name>widgets::DBNavigator</name>
    <message>
        <source>Excluir registro?</source>
        <translation>¿Eliminar registro?</translation>
    </message>
    <message>
        <source>Primeiro registro</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Registro anterior</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>Próximo registro</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>Último registro</source>
        <translation>Último registro</translation>
    </message>
    <message>
        <source>Inserir registro</source>
        <translation>Insertar registro</translation>
    </message>
    <message>
        <source>Excluir registro</source>
        <translation>Eliminar registro</translation>
    </message>
    <message>
        <source>Gravar alteração</source>
        <translation>Grabar cambio</translation>
    </message>
    <message>
        <source>Cancelar alteração</source>
        <translation>Cancelar cambio</translation>
    </message>
</context>
</TS>
