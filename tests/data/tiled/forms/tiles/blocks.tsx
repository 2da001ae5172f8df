<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="blocks" tilewidth="100" tileheight="100" tilecount="4" columns="4">
 <image source="blocks.png" width="400" height="100"/>
 <tile id="1">
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="50" width="100" height="50"/>
  </objectgroup>
 </tile>
 <tile id="2">
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0">
    <polygon points="0,100 100,0 100,100"/>
   </object>
  </objectgroup>
 </tile>
 <tile id="3">
  <animation>
   <frame tileid="3" duration="200"/>
   <frame tileid="0" duration="300"/>
  </animation>
 </tile>
</tileset>
